#pragma once

#include "ruvo/component/DateChooser.h"
