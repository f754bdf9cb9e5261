#include "menus/map_part.h"
