#include "data/Version.h"
