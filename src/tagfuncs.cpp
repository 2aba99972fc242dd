// tagfuncs: session key and encrypted data packets (RFC 4880 5.1, 5.3, 5.7, 5.13, 5.14) and
// simple content packets (RFC 4880 5.8-5.12).
#include "quelpix.h"

// ---- session keys and encrypted data ----

void Public_Key_Encrypted_Session_Key_Packet(int len) { skip(len); }
void Symmetric_Key_Encrypted_Session_Key_Packet(int len) { skip(len); }
void Symmetrically_Encrypted_Data_Packet(int len) { skip(len); }
void Symmetrically_Encrypted_and_MDC_Packet(int len) { skip(len); }
void Modification_Detection_Code_Packet(int len) { skip(len); }

// ---- end of session keys and encrypted data ----

// ---- simple content packets ----

void Reserved(int len) { skip(len); }
void Marker_Packet(int len) { skip(len); }
void Literal_Data_Packet(int len) { skip(len); }
void Trust_Packet(int len) { skip(len); }
void User_ID_Packet(int len) { skip(len); }
void User_Attribute_Packet(int len) { skip(len); }
void Private_Packet(int len) { skip(len); }
