-- The sample's script: a screen, a routine, a request and a message handler. It stays quiet until the server pushes
-- the notice "看看人数", so the other tests do not see it.

local Root = Vantoro.Init()

local CountPanel = Class("HotFixs_Project.UI.CountPanel", ScriptUIBase)

function CountPanel:get_UITypes()
    return UITypes.PopUp
end

function CountPanel:OnInit()
    self.title = self:FindChild("title")
    self.status = self:FindChild("status")
    self.title:SetText(self.CurPanelData.greeting)
    self.status:SetText("点一下按钮")
    self:FindChild("ask"):OnClick(function() self:Ask() end)
    self:FindChild("close"):OnClick(function() Root.ScriptUIManager:UnLoadPanel("CountPanel") end)
end

function CountPanel:Ask()
    self.status:SetText("稍等一下…")
    Root.ScriptRuntimeManager.ScriptRoutine:StartScriptRoutine(function()
        coroutine.yield(WaitForSeconds(1))
        local request = { island = { "101" } }
        Root.Net:SendAndListen("MsgIslandOnlineNumReq", request, "MsgIslandOnlineNumResp", function(reply)
            if reply.codemsg.Code ~= 200 then return self.status:SetText("没问到") end
            self.status:SetText("广场上有 " .. (reply.onlineNum["101"] or 0) .. " 人")
        end)
    end)
end

local ScriptNetManager = Class("HotFixs_Project.Net.ScriptNetManager")
local listening

function ScriptNetManager.OnUpdate()
    if listening then return end
    listening = Root.Net:Listen("MsgNoticePush", function(notice)
        if notice.triggerString ~= "看看人数" then return end
        Root.ScriptUIManager:LoadPanel("CountPanel", "ui/ScriptProbe.ui.json", { greeting = "你好呀" })
    end)
end
