#pragma once

#include "ruvo/component/IItemRenderer.h"
