#pragma once

#include "ruvo/layout/PaddedLayout.h"
