#include "Announcer.h"
