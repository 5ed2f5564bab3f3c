// The loader scene's component: when its scene starts it loads the scene "Main" over the next
// frames, in place of the loader, and shows the load's progress on a fill bar.
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Routine.h"

namespace engine {
class Image;
}  // namespace engine

class LoadScene final : public engine::Component {
public:
    static constexpr const char* MainScene = "Main";

    static void Fields(engine::FieldList<LoadScene>& f);

protected:
    void Started() override;

private:
    // Writes the progress each frame from the one the load starts in, until the load is done.
    engine::Routine LoadSceneAsync();

    engine::Ref<engine::Image> barFill;
};
