// keys: public and secret key packets (RFC 4880 5.5).
#include "quelpix.h"

void Public_Key_Packet(int len) { skip(len); }
void Public_Subkey_Packet(int len) { skip(len); }
void Secret_Key_Packet(int len) { skip(len); }
void Secret_Subkey_Packet(int len) { skip(len); }
