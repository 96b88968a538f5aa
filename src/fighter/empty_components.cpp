#include "fighter/empty_components.h"
