#pragma once

#include <enet/enet.h>

namespace tf {

/// Every datagram that a transport sends carries a checksum over its bytes and the connection's random id,
/// so that a damaged, cut or foreign copy cannot pass for one of the partner's.
void signDatagrams(ENetHost& host);

/// Whether the datagram that the host has just received carries a good checksum. Datagrams for a peer that
/// is not connected are left to the library, which ignores them anyway: late resends after a goodbye are
/// not damage.
bool receivedIntact(ENetHost& host);

} // namespace tf
