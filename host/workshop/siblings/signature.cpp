#include "host/workshop/siblings/workshop_siblings.h"

namespace dms {
namespace {

/// The stand-in host has no certificate and no signing pad, so documents are printed unsigned.
class InactiveSignature : public comm_signature {
public:
    bool _is_active() override { return false; }
    int _is_signed(const SignatureRequest&) override { return refuse(); }
    int _sign(const SignatureData&) override { return refuse(); }

private:
    static constexpr int kNotActive = -1;

    int refuse() {
        cErrorMessage = "Elektronický podpis není v této instalaci aktivní.";
        return kNotActive;
    }
};

}  // namespace

std::unique_ptr<comm_signature> WorkshopSiblings::createSignature(Context&) {
    return std::make_unique<InactiveSignature>();
}

}  // namespace dms
