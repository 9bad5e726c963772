#pragma once
// The XML tree lives in the runtime; this name stays for its callers.
#include "runtime/xml/XmlNode.h"
