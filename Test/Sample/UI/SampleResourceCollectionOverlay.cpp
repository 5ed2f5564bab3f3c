#include "Test/Sample/UI/SampleResourceCollectionOverlay.h"
