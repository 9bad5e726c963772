#pragma once

#include "ruvo/component/Scroller.h"
