#include "framework/resources/config_records.h"

#include <nlohmann/json.hpp>

namespace vantoro {

std::string ClientStatus::ToJson() const {
    const nlohmann::ordered_json object{{"platformname", platformname},
                                        {"imei", imei},
                                        {"oaid", oaid},
                                        {"androidid", androidid},
                                        {"mac", mac},
                                        {"versionname", versionname},
                                        {"buildid", buildid},
                                        {"nowtype", nowtype},
                                        {"ipstr", ipstr},
                                        {"uid", uid}};
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace vantoro
