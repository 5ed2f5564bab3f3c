/*
 * Sets the global time scale when shown, and registers no fields.
 */
#include "Scripts/UI/DownloadNowOverlay.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Time.h"

namespace Quarn::Kolvane::UI {

void DownloadNowOverlay::OnShow() { engine::Time::SetTimeScale(ShownTimeScale); }

void DownloadNowOverlay::Fields(engine::FieldList<DownloadNowOverlay>&) {}

}  // namespace Quarn::Kolvane::UI
