// signature: signature and one-pass signature packets (RFC 4880 5.2, 5.4).
#include "quelpix.h"

void Signature_Packet(int len) { skip(len); }
void One_Pass_Signature_Packet(int len) { skip(len); }
