#pragma once

#include "ruvo/layout/LayoutBase.h"
