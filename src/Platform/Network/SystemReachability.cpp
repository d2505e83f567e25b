/*
 * Walks the system's list of interface addresses and stops at the first that leads out, which
 * shows a local link but not that any server answers.
 */
#include "Platform/Network/SystemReachability.h"

#include <memory>

#include <ifaddrs.h>
#include <net/if.h>

namespace Platform {
namespace {

bool LeadsOut(const ifaddrs& entry) {
  // Masking both flags and comparing with IFF_RUNNING demands that one is set and the other clear.
  const bool connected = (entry.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  // An entry may come without an address.
  const int family = entry.ifa_addr != nullptr ? entry.ifa_addr->sa_family : AF_UNSPEC;
  return connected && (family == AF_INET || family == AF_INET6);
}

}  // namespace

bool SystemReachability::IsReachable() const {
  ifaddrs* first = nullptr;
  // Where the system will not tell, a request is worth a try.
  if (getifaddrs(&first) != 0) return true;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
    if (LeadsOut(*entry)) return true;
  }
  return false;
}

}  // namespace Platform
