#pragma once

#include "ruvo/component/Panel.h"
