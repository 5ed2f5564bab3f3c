/*
 * Keeps one screen size for the whole program and registers its return to the default on reset.
 */
#include "Engine/Render/Screen.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"

namespace engine {
namespace {
struct Size {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
};
// Built on first use, so it is ready even during static initialisation.
Size& Current() {
    static Size size;
    return size;
}
const ResetRegistration kReset{[] { Current() = Size{}; }};
}  // namespace

int Screen::width() { return Current().width; }
int Screen::height() { return Current().height; }
void Screen::SetSize(int width, int height) { Current() = Size{std::max(width, 1), std::max(height, 1)}; }

}  // namespace engine
