#pragma once
#include "diz/Loader.h"

// A class keeps each primitive it binds in a class-level slot named like the primitive. Classes with
// many primitives list them once, as X(name, argument count), and expand the list with these.
#define DIZ_DECLARE_PRIMITIVE_SLOT(name, argc) static inline ::dz::Value name;
#define DIZ_BIND_PRIMITIVE_SLOT(name, argc) name = ::dz::Value(::diz::Loader::load(#name, argc));
