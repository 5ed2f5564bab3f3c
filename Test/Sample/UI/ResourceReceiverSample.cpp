/*
 * Spreads announced amounts over the icons that land. OnStart adds an amount and its icon count to
 * the shared totals, and each OnReceive moves one share from the open value to the balance and
 * redraws the label. OnStart has to come before its receipts, because a count of zero gives a
 * share of zero.
 */
#include "Test/Sample/UI/ResourceReceiverSample.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Base/Runtime/Math/SaturatingInt.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"

namespace Quarn::Base::Test::Samples::UI {
namespace {
using Quarn::Base::Runtime::Math::SaturatingAdd;
using Quarn::Base::Runtime::Math::SaturatingToInt;

// Being noreturn, it lets the value-returning members below do without a return statement.
[[noreturn]] void NotImplemented(const char* member) {
    throw std::logic_error(std::string("ResourceReceiverSample.") + member + " is not implemented");
}
}  // namespace

void ResourceReceiverSample::Fields(engine::FieldList<ResourceReceiverSample>& f) {
    f("icon", &ResourceReceiverSample::icon);
    f("text", &ResourceReceiverSample::text);
    f("currency", &ResourceReceiverSample::currency);
}

void ResourceReceiverSample::Started() {
    currentBalance = Quarn::Base::Runtime::CurrencyAmount(currency, 0);
    ShowBalance();
}

glm::vec3 ResourceReceiverSample::GetTargetPosition() const {
    return icon ? icon->transform().position() : transform().position();
}

void ResourceReceiverSample::OnStart(const Quarn::Base::Runtime::UI::IResource& resource, int incomingCount) {
    // Announcements are pooled: 10 in 3 icons and 20 in 2 icons make 30 over 5, so each icon then
    // credits 6.
    currentIncomingCount = SaturatingAdd(currentIncomingCount, incomingCount);
    currentIncomingValue = SaturatingAdd(currentIncomingValue, resource.GetResourceConfig().Amount);
}

void ResourceReceiverSample::OnReceive() {
    // Saturating: large payments, and receipts beyond those announced, never overflow.
    const std::int64_t quotient = currentIncomingCount == 0 ? 0 : std::int64_t{currentIncomingValue} / currentIncomingCount;
    // The division rounds towards zero and the rest stays in the open value for later icons: 10
    // over 3 icons credits 3, 3 and 4.
    const int share = SaturatingToInt(static_cast<double>(quotient));
    currentBalance.Amount = SaturatingAdd(currentBalance.Amount, share);
    ShowBalance();
    // Subtracting as double is exact for int values and cannot overflow before the result is
    // brought back to int.
    currentIncomingValue = SaturatingToInt(static_cast<double>(currentIncomingValue) - share);
    currentIncomingCount = SaturatingAdd(currentIncomingCount, -1);
}

void ResourceReceiverSample::ShowBalance() {
    // The label is optional; the balance is kept without it.
    if (text) text->SetText(std::to_string(currentBalance.Amount));
}

std::function<void()> ResourceReceiverSample::OnCompleteCallback() const { NotImplemented("OnCompleteCallback"); }
void ResourceReceiverSample::SetOnCompleteCallback(std::function<void()>) { NotImplemented("OnCompleteCallback"); }
bool ResourceReceiverSample::Completed() const { NotImplemented("Completed"); }
void ResourceReceiverSample::SetCompleted(bool) { NotImplemented("Completed"); }

}  // namespace Quarn::Base::Test::Samples::UI
