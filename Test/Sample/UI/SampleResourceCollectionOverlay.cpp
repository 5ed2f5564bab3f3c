/*
 * The overlay declares no data of its own, so its field list stays empty.
 */
#include "Test/Sample/UI/SampleResourceCollectionOverlay.h"

namespace Quarn::Base::Test::Samples::UI {

void SampleResourceCollectionOverlay::Fields(engine::FieldList<SampleResourceCollectionOverlay>&) {}

}  // namespace Quarn::Base::Test::Samples::UI
