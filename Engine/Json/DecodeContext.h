// Where a JSON decoder is inside the value it reads, and how it refuses a value that does not fit.
// The asset reader and the save files each implement Fail with their own message form; the shared
// decoders (Decoders.h) only push field path parts and fail.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class DecodeContext {
public:
    // Throws the reader's format error, naming the file and the field path open now.
    [[noreturn]] virtual void Fail(std::string_view what) const = 0;

    // Pushes one part of the field path ("Quarn.Kolvane.Mine.amountPerTurn", "[2]", "[gold]") for one scope.
    class FieldScope {
    public:
        FieldScope(DecodeContext& context, std::string part) : context_(context) {
            context_.fieldPath_.push_back(std::move(part));
        }
        ~FieldScope() { context_.fieldPath_.pop_back(); }
        FieldScope(const FieldScope&) = delete;
        FieldScope& operator=(const FieldScope&) = delete;

    private:
        DecodeContext& context_;
    };

protected:
    DecodeContext() = default;
    DecodeContext(const DecodeContext&) = default;
    DecodeContext& operator=(const DecodeContext&) = default;
    ~DecodeContext() = default;

    // The parts pushed by the scopes open now, outermost first.
    const std::vector<std::string>& fieldPath() const { return fieldPath_; }

private:
    std::vector<std::string> fieldPath_;
};

}  // namespace engine
