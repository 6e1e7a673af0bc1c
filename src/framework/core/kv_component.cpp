/*
 * Passes each read and write on to one of two preference stores, chosen by the key alone, and
 * keeps no values itself.
 */
#include "framework/core/kv_component.h"

#include "engine/io/preferences.h"

namespace vantoro {
namespace {

// Getters and setters both choose here, so a value is looked for where it was written. The whole
// key must match: KV_ACCOUNT_TOKEN goes to the private store, "MicOpen" to the shared one.
Preferences& StoreFor(const std::string& key) {
    return key == KV_ACCOUNT_TOKEN ? Preferences::Private() : Preferences::Shared();
}

}  // namespace

int KVComponent::GetInt(const std::string& key, int defaultValue) const {
    return StoreFor(key).GetInt(key, defaultValue);
}

float KVComponent::GetFloat(const std::string& key, float defaultValue) const {
    return StoreFor(key).GetFloat(key, defaultValue);
}

std::string KVComponent::GetString(const std::string& key, const std::string& defaultValue) const {
    return StoreFor(key).GetString(key, defaultValue);
}

void KVComponent::SetInt(const std::string& key, int value) {
    StoreFor(key).SetInt(key, value);
}

void KVComponent::SetFloat(const std::string& key, float value) {
    StoreFor(key).SetFloat(key, value);
}

void KVComponent::SetString(const std::string& key, const std::string& value) {
    StoreFor(key).SetString(key, value);
}

}  // namespace vantoro
