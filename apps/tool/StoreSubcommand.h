#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ToolCommand.h"

namespace iap {
class ProductCatalog;
class StoreAccount;
struct ProductDefinition;
}  // namespace iap

// One of the words after "store" (list, buy, expire, renew, forge); each is a file of its own
// that registers itself here, as the tool's commands do with ToolCommand.
class StoreSubcommand {
public:
    using Handler = std::function<int(ToolInvocation&)>;  // args start after the subcommand word
    StoreSubcommand(std::string name, std::string usage, Handler handler);

    static const std::vector<const StoreSubcommand*>& All();
    static const StoreSubcommand* Find(const std::string& name);
    static int Usage(std::ostream& err);

    // The store account in the data directory, with the settings of that directory loaded;
    // null (and the reason on err) when it cannot be opened.
    static std::unique_ptr<iap::StoreAccount> OpenAccount(ToolInvocation& inv);
    static const iap::ProductCatalog& Catalog();
    // The catalogue's product, or null with the reason on err.
    static const iap::ProductDefinition* Product(ToolInvocation& inv, const std::string& id);

    const std::string name;
    const std::string usage;
    const Handler handler;
};
