#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "local/battlefield.h"

// The services of the local layer. Each takes its calls from the host.
namespace local {

class Host;

void AddTableQueries(Host& host);
void AddAnimations(Host& host, const std::shared_ptr<Battlefield>& field);
void AddSoldiers(Host& host, const std::shared_ptr<Battlefield>& field);
void AddDeviceCalls(Host& host);
void AddMessageBox(Host& host);
void AddPaymentSheet(Host& host);
void AddWalkableScene(Host& host);
void AddResourceLoader(Host& host);
void AddChannelLogin(Host& host);

void ShowMessageBox(Host& host, std::string_view text, std::string_view title,
                    std::function<void()> on_close = {});

}  // namespace local
