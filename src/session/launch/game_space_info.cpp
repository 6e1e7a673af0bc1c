/*
 * Answers where the user is and whether a move elsewhere may be tried. The answers all come from
 * the current colmar, town and space ids, which `SetGameSpaceInfo` replaces together, compared
 * with the signed-in user, the last tent record or a target. The two entry checks build on each
 * other and hand back the text to show when they refuse.
 */
#include "session/launch/game_space_info.h"

#include <fmt/format.h>

#include "framework/core/vantoro.h"

namespace vantoro {
namespace {

std::optional<std::string> SignedInUid() {
    const auto user = Vantoro::Init().GetSignedInUser();
    return user ? std::optional(user->uid) : std::nullopt;
}

}  // namespace

std::string GameSpaceInfo::GetCurrentSceneCode() const {
    return fmt::format("{}-{}-{}", CurrentColmarID.value_or(""), CurrentTownId.value_or(""),
                       CurrentSpaceId.value_or(""));
}

bool GameSpaceInfo::IsMyHomeSence() const {
    const auto uid = SignedInUid();
    // A home's space id is its owner's uid. The test of `uid` matters because two absent optionals
    // compare equal.
    return IsHomeSence() && uid && CurrentSpaceId == uid;
}

bool GameSpaceInfo::PlayerIsOnwerTent() const {
    // `tentInfo` is the last tent approached or rented, which need not be the tent the user is in (one entered from a
    // friend's card or the map, say). Only the tent of the current space may give the user its owner's controls.
    const auto uid = SignedInUid();
    const auto* tent = CurrentTentInfo();
    return tent && uid && tent->tentOnwerUid == *uid;
}

const TentInfo* GameSpaceInfo::CurrentTentInfo() const {
    // A tent's uid is a whole scene code: in colmar 1, town 04, space 7 the record must hold
    // "1-04-7". The pointer leads into `tentInfo`, so it is good only until that record is
    // replaced or cleared.
    return IsTentSence() && tentInfo && tentInfo->tentUid == GetCurrentSceneCode() ? &*tentInfo : nullptr;
}

bool GameSpaceInfo::IsCurrentSpace(const std::string& colmarID, const std::string& townId,
                                   const std::string& spaceId) const {
    // An absent id equals no string, not even an empty one, so before the first space no target
    // counts as current.
    return CurrentColmarID == colmarID && CurrentTownId == townId && CurrentSpaceId == spaceId;
}

bool GameSpaceInfo::CheckTownIdAndSpaceId(const std::string& targetColmarID, const std::string& targetTownId,
                                          const std::string& targetSpaceId,
                                          std::optional<std::string>& errorString) const {
    // Cleared first, so a caller that reuses its variable does not show the text of an earlier
    // refusal.
    errorString.reset();
    if (!IsCurrentSpace(targetColmarID, targetTownId, targetSpaceId)) return true;
    errorString = "已经在" + CurrentSpaceName.value_or("") + "中";
    return false;
}

bool GameSpaceInfo::CheckCanTryEnter(const std::string& targetColmarID, const std::string& targetTownId,
                                     const std::string& targetSpaceId, std::optional<std::string>& errorString) const {
    // Runs first so that the very same space gets the text with its name, not the general one
    // about towns.
    if (!CheckTownIdAndSpaceId(targetColmarID, targetTownId, targetSpaceId, errorString)) return false;
    // Only the town is compared here: from "1-04-7" a move to "2-04-9" is refused as well.
    if (CurrentTownId != targetTownId) return true;
    errorString = "townId 一样， 不能跳转";
    return false;
}

void GameSpaceInfo::SetGameSpaceInfo(std::optional<std::string> ColmarID, std::optional<std::string> TownId,
                                     std::optional<std::string> SpaceId, std::optional<std::string> SpaceName) {
    // An absent argument clears its part; nothing is kept from the space before. `tentInfo` is
    // left alone.
    CurrentColmarID = std::move(ColmarID);
    CurrentTownId = std::move(TownId);
    CurrentSpaceId = std::move(SpaceId);
    CurrentSpaceName = std::move(SpaceName);
}

}  // namespace vantoro
