// Must compile: storage may use the folders below it (the control of the layer check).
#include "base/Message.h"
#include "units/UnitTable.h"
