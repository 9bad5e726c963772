#pragma once

#include "ruvo/component/Group.h"
