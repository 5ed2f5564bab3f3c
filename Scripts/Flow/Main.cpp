/*
 * Start-up is split over two engine callbacks: waking caches the controller found on the same
 * object, and starting uses that cached handle to switch modes, so the second step depends on the
 * first.
 */
#include "Scripts/Flow/Main.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Scripts/Analytics/QuarnAnalyticsDummy.h"
#include "Scripts/Flow/LevelMode.h"

std::unique_ptr<Quarn::Base::QuarnAnalytics> Main::Analytics() const {
    return std::make_unique<Quarn::Base::QuarnAnalyticsDummy>();
}

void Main::OnAwake() {
    Singleton<Main>::OnAwake();
    engine::Application::SetTargetFrameRate(FrameRate);
    // The handle may stay empty; Started checks it before use.
    gameController = GetComponent<Quarn::Base::GameModeController>();
}

// A duplicate never took the controller: it ended its object when it woke and switches nothing.
void Main::Started() {
    if (Quarn::Base::GameModeController* controller = gameController.Get()) controller->GoTo<LevelMode>();
}

void Main::NoFunction() { engine::Application::Vibrate(); }

void Main::Fields(engine::FieldList<Main>& f) { f("variables", &Main::variables); }
