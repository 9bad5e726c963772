#pragma once

#include "ruvo/animation/Ease.h"
