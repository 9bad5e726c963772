#pragma once

#include "ruvo/component/ItemRenderer.h"
