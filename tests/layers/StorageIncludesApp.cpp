// Must not compile: storage lies below app, so an app header is out of its reach (the layer check).
#include "app/Workspace.h"
