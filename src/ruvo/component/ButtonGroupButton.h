#pragma once

#include "ruvo/component/ButtonGroup.h"
