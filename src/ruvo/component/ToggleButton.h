#pragma once

#include "ruvo/component/Button.h"
