// tagfuncs: session key, encrypted data and simple content packets (RFC 4880 5.1, 5.3-5.14).
#include "quelpix.h"

void Reserved(int len) { skip(len); }
void Public_Key_Encrypted_Session_Key_Packet(int len) { skip(len); }
void Symmetric_Key_Encrypted_Session_Key_Packet(int len) { skip(len); }
void Symmetrically_Encrypted_Data_Packet(int len) { skip(len); }
void Marker_Packet(int len) { skip(len); }
void Literal_Data_Packet(int len) { skip(len); }
void Trust_Packet(int len) { skip(len); }
void User_ID_Packet(int len) { skip(len); }
void User_Attribute_Packet(int len) { skip(len); }
void Symmetrically_Encrypted_and_MDC_Packet(int len) { skip(len); }
void Modification_Detection_Code_Packet(int len) { skip(len); }
void Private_Packet(int len) { skip(len); }
