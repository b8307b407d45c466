// store list | buy | expire | renew | forge: the player's account at the simulated store.
#include <iostream>

#include "StoreSubcommand.h"
#include "platform/app/Config.h"
#include "platform/app/DataDirectory.h"
#include "platform/iap/ProductCatalog.h"
#include "platform/iap/StoreAccount.h"

namespace {

// Routes the word after "store" to its handler. Static StoreSubcommand objects in the subcommand
// files add their own address to the list returned here, and RunStore looks the word up in it once
// main hands over control. The list is a local static, built on first use, so it exists whichever
// file's statics are initialised first. The other functions are shared by the handlers to open the
// account and read the catalogue.
std::vector<const StoreSubcommand*>& Registry() {
    static std::vector<const StoreSubcommand*> subcommands;
    return subcommands;
}

int RunStore(ToolInvocation& inv) {
    if (inv.args.empty()) return StoreSubcommand::Usage(inv.err);
    const StoreSubcommand* sub = StoreSubcommand::Find(inv.args.front());
    if (!sub) {
        inv.err << "brimvale-tool: store: unknown subcommand '" << inv.args.front() << "'\n";
        return StoreSubcommand::Usage(inv.err);
    }
    // For "store renew 30" only "30" is left, so handlers count their own arguments from zero.
    inv.args.erase(inv.args.begin());
    return sub->handler(inv);
}

const ToolCommand kStore("store",
                         "store list | buy ID | expire | renew DAYS | forge ID   the simulated store's account",
                         RunStore);

}  // namespace

StoreSubcommand::StoreSubcommand(std::string n, std::string u, Handler h)
    : name(std::move(n)), usage(std::move(u)), handler(std::move(h)) {
    // Only the address is kept, so the object must stay in place for as long as lookups run.
    Registry().push_back(this);
}

const std::vector<const StoreSubcommand*>& StoreSubcommand::All() { return Registry(); }

const StoreSubcommand* StoreSubcommand::Find(const std::string& name) {
    for (const StoreSubcommand* s : Registry())
        if (s->name == name) return s;
    return nullptr;
}

int StoreSubcommand::Usage(std::ostream& err) {
    for (const StoreSubcommand* s : Registry())
        err << "usage: brimvale-tool [--data-dir DIR] store " << s->usage << "\n";
    return 2;
}

std::unique_ptr<iap::StoreAccount> StoreSubcommand::OpenAccount(ToolInvocation& inv) {
    try {
        const auto dir = app::DataDirectory::Ensure(inv.options.dataDir);
        app::Config::Load(dir);
        return std::make_unique<iap::StoreAccount>(dir / iap::StoreAccount::kFileName);
    } catch (const std::exception& e) {
        inv.err << "brimvale-tool: store: " << e.what() << "\n";
        return nullptr;
    }
}

const iap::ProductCatalog& StoreSubcommand::Catalog() {
    // Loaded on the first call; every later call gets the same object, which keeps the pointers
    // from Product() usable.
    static const iap::ProductCatalog catalog = iap::ProductCatalog::LoadDefault();
    return catalog;
}

const iap::ProductDefinition* StoreSubcommand::Product(ToolInvocation& inv, const std::string& id) {
    if (!Catalog().ok()) {
        inv.err << "brimvale-tool: store: " << Catalog().error() << "\n";
        return nullptr;
    }
    const iap::ProductDefinition* product = Catalog().Find(id);
    if (!product) inv.err << "brimvale-tool: store: the store sells no product '" << id << "'\n";
    return product;
}
