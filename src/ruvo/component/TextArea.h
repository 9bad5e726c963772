#pragma once

#include "ruvo/component/TextInput.h"
