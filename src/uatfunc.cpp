// uatfunc: the user attribute image subpacket (RFC 4880 5.12.1).
#include "quelpix.h"

void image_attribute(int len) { skip(len); }
