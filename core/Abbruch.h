#pragma once
// Thrown by a command after it has reported an input problem itself (message 1 and focus):
// the error trap ends the command silently.

namespace pelagrix {

struct Abbruch {};

}  // namespace pelagrix
