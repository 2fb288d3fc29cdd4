#pragma once
#include "support/ThrownText.h"

using support::text;
using support::thrownBy;
