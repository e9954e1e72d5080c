#pragma once
// How the client connects, from the command line and the environment:
// proxies (--proxy over the proxy variables, no_proxy) and the further
// trusted certificate authorities of --ca-file.
#include "app/CommandLine.h"
#include "app/HttpClient1.h"

#include <QString>

// False, with `why` saying so, when the --ca-file cannot be read or holds no
// usable certificate; `connection` is then left as it was. `environment`
// stands in for the process's (tests).
[[nodiscard]] bool ConnectionFromOptions(const TCommandLine& options, THttpConnection* connection, QString* why,
                                         const TProxyRules::TLookup& environment = {});
