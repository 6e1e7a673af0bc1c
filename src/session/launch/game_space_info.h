#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/singleton.h"

namespace vantoro {

/// The tent that the user last walked up to or rented.
struct TentInfo {
    std::string TentName;
    std::string tentOnwerUid;
    /// Unix seconds at which the rental ends.
    std::int64_t deadTime = 0;
    /// Also the whole space id of its inside.
    std::string tentUid;
};

/// Which space the client is in, "colmar-town-space": the change of space writes it, everyone else reads it. It
/// outlives logouts and restarts. Main thread.
///
///     if (GameSpaceInfo::Instance().IsMyHomeSence()) ShowDecorateButton();
class GameSpaceInfo final : public Singleton<GameSpaceInfo> {
public:
    static constexpr char HOME_TOWN[] = "01";
    static constexpr char SQUARE_TOWN[] = "02";
    static constexpr char COFFEE_SHOP_TOWN[] = "03";
    static constexpr char TENT_TOWN[] = "04";

    const std::optional<std::string>& GetCurrentColmarID() const { return CurrentColmarID; }
    const std::optional<std::string>& GetCurrentTownId() const { return CurrentTownId; }
    const std::optional<std::string>& GetCurrentSpaceId() const { return CurrentSpaceId; }
    /// Absent between the enter reply of a change and its ready reply.
    const std::optional<std::string>& GetCurrentSpaceName() const { return CurrentSpaceName; }

    /// An absent part is empty: "--" before the first space.
    std::string GetCurrentSceneCode() const;
    static bool IsHomeSence(const std::optional<std::string>& townID) { return townID == HOME_TOWN; }
    bool IsHomeSence() const { return IsHomeSence(CurrentTownId); }
    /// False while nobody is signed in.
    bool IsMyHomeSence() const;
    static bool IsSquareSence(const std::optional<std::string>& townID) { return townID == SQUARE_TOWN; }
    bool IsSquareSence() const { return IsSquareSence(CurrentTownId); }
    bool IsCoffeeShopSence() const { return CurrentTownId == COFFEE_SHOP_TOWN; }
    bool IsTentSence() const { return CurrentTownId == TENT_TOWN; }
    /// In a tent that the last tent record names the user as the renter of.
    bool PlayerIsOnwerTent() const;
    /// The tent record while it is that of the tent the user is in; null elsewhere, and inside a tent that was
    /// reached without walking up to its door.
    const TentInfo* CurrentTentInfo() const;

    /// False with the text to show when the target is where the user is already.
    bool CheckTownIdAndSpaceId(const std::string& targetColmarID, const std::string& targetTownId,
                               const std::string& targetSpaceId, std::optional<std::string>& errorString) const;
    /// The same, and false too for another space of the same town.
    bool CheckCanTryEnter(const std::string& targetColmarID, const std::string& targetTownId,
                          const std::string& targetSpaceId, std::optional<std::string>& errorString) const;

    void SetGameSpaceInfo(std::optional<std::string> ColmarID, std::optional<std::string> TownId,
                          std::optional<std::string> SpaceId, std::optional<std::string> SpaceName);

    std::optional<std::string> CurrentColmarID;
    std::optional<std::string> CurrentTownId;
    std::optional<std::string> CurrentSpaceId;
    std::optional<std::string> CurrentSpaceName;
    std::optional<TentInfo> tentInfo;

private:
    bool IsCurrentSpace(const std::string& colmarID, const std::string& townId, const std::string& spaceId) const;
};

}  // namespace vantoro
