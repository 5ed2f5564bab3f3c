#include "Test/Sample/UI/ResourceReceiverSample.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/SceneObject.h"

namespace Quarn::Base::Test::Samples::UI {
namespace {
[[noreturn]] void NotImplemented(const char* member) {
    throw std::logic_error(std::string("ResourceReceiverSample.") + member + " is not implemented");
}
}  // namespace

void ResourceReceiverSample::Started() {
    currentBalance = Quarn::Base::Runtime::CurrencyAmount(currency, 0);
    ShowBalance();
}

glm::vec3 ResourceReceiverSample::GetTargetPosition() const {
    return icon ? icon->transform().position() : transform().position();
}

void ResourceReceiverSample::OnStart(const Quarn::Base::Runtime::UI::IResource& resource, int incomingCount) {
    currentIncomingCount += incomingCount;
    currentIncomingValue += resource.GetResourceConfig().Amount;
}

void ResourceReceiverSample::OnReceive() {
    const int share = currentIncomingCount == 0 ? 0 : currentIncomingValue / currentIncomingCount;
    currentBalance.Amount += share;
    ShowBalance();
    currentIncomingValue -= share;
    currentIncomingCount -= 1;
}

void ResourceReceiverSample::ShowBalance() {
    if (text) text->SetText(std::to_string(currentBalance.Amount));
}

std::function<void()> ResourceReceiverSample::OnCompleteCallback() const { NotImplemented("OnCompleteCallback"); }
void ResourceReceiverSample::SetOnCompleteCallback(std::function<void()>) { NotImplemented("OnCompleteCallback"); }
bool ResourceReceiverSample::Completed() const { NotImplemented("Completed"); }
void ResourceReceiverSample::SetCompleted(bool) { NotImplemented("Completed"); }

}  // namespace Quarn::Base::Test::Samples::UI
