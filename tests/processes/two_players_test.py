"""Two game processes on one home folder. Usage: two_players_test.py PLAYTEST"""
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
STEPS = ROOT / "tests/journeys/steps"
PLAYTEST = sys.argv.pop(1)

PASSWORD = "peachblossom"
FIRST_ROW = "touch 700 340"
INVITATION_REWARD = 228
KEEPSAKE = 10101


class Player:
    """One playtest process, driven over its pipes. A command that fails fails the test."""

    def __init__(self, folder, profile):
        self.process = subprocess.Popen(
            [PLAYTEST, "--home", folder / "home", "--tables", folder, "--profile", profile],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, encoding="utf-8")
        self.do(f"run {STEPS}/skip_guide.play", f"run {STEPS}/login_menu.play", "tap UILoginMenuAccountBtnClick")

    def do(self, *commands):
        for command in commands:
            print(command, file=self.process.stdin, flush=True)
            answer = json.loads(self.process.stdout.readline())
            if not answer["ok"] or answer.get("errors"):
                raise AssertionError(f"{command}: {answer}")

    def register(self, account, name):
        self.do("tap UIAccountLoginRegisterClick", f"type 1 {account}", f"type 2 {PASSWORD}", f"type 3 {PASSWORD}",
                "tap UIAccountRegisterFinishBtnClick", "wait 0.5",
                f"type 1 {name}", "tap CreatRoleClick", "wait 0.5", "tap UISignInCloseClick")
        return self

    def log_in(self, account):
        self.do(f"type 1 {account}", f"type 2 {PASSWORD}", "tap UIAccountLoginFinishBtnClick", "wait 0.5",
                "tap UILoginMenuStartGameClick", "wait 0.5", "tap UISignInCloseClick")
        return self

    def slide_panel(self):
        self.do("tap UIFriendChooseClick", "wait 0.6")

    def turn_to(self, page):
        self.do(f"tap UIFriend{page}Click", "wait 0.1")

    def say(self, text):
        self.do(f"type 1 {text}", "tap UIChatTalkToClick", "wait 0.1")

    def stop(self):
        self.process.kill()
        self.process.communicate()


class TwoPlayers(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        # The shop's invitation brings the keepsake along, which otherwise takes a line of tasks.
        rewards = json.loads((ROOT / "resources/data/Reward.json").read_text())
        invitation = next(row for row in rewards if row["Reward"] == INVITATION_REWARD)
        rewards.append({**invitation, "ID": max(row["ID"] for row in rewards) + 1, "Num": KEEPSAKE})
        (self.folder / "Reward.json").write_text(json.dumps(rewards))

        self.qing = self.start("first").register("traveller", "青衣客")
        self.bai = self.start("second").register("wanderer", "白衣客")

    def start(self, profile):
        player = Player(self.folder, profile)
        self.addCleanup(player.stop)
        return player

    def befriend(self):
        self.qing.slide_panel()
        self.qing.turn_to("Around")
        self.qing.do("expect 白衣客", FIRST_ROW, "tap UIFriendSub1AddClick", "wait 0.1")

        # The resident who greets every newcomer is refused first.
        self.bai.slide_panel()
        self.bai.turn_to("Apply")
        self.bai.do(FIRST_ROW, "tap UIFriendSub3RefuseClick", "wait 0.1", "expect 青衣客",
                    FIRST_ROW, "tap UIFriendSub3AcceptClick", "wait 0.1", "expect-no 青衣客")
        self.bai.turn_to("Myfriend")
        self.bai.do("expect 青衣客")

        self.qing.do("wait 1")
        self.qing.turn_to("Myfriend")
        self.qing.do("expect 白衣客")
        self.qing.slide_panel()
        self.bai.slide_panel()

    def chat(self):
        for player in self.qing, self.bai:
            player.do("tap UIItemMenuChatBtnClick")
        for speaker, listener, name, text in ((self.qing, self.bai, "青衣客", "你好'); -- \"%s\" {}"),
                                              (self.bai, self.qing, "白衣客", "<b>久仰</b>😀")):
            speaker.say(text)
            listener.do("wait 1", f"expect {name}:", f"expect {text}")
        for player in self.qing, self.bai:
            player.do("tap UIChatLCloseClick")

    def help_a_capture(self):
        self.bai.do("tap UIItemMenuActiveShopClick", "tap UIShopGroceriesClick", "tap UIAccountGoods8Click",
                    "tap UIItemShopbuyClick", "wait 8", "tap UIAccountShopCloseClick",
                    "call SysCaptureBossShow", "wait 0.3", "expect 0/4", "tap UIBossOPerateClick3",
                    "tap UIGameTipConfirmClick", "wait 0.3", "expect 邀请成功", "tap UIBossCloseClick")

        self.qing.slide_panel()
        self.qing.do(FIRST_ROW, "tap UIFriendSub1BombClick", "tap UIFriendSubBossBombDetermineClick",
                     "tap UIFriendSubBossBombGemClick", "wait 0.5", "expect 290", "wait 5")
        self.bai.do("wait 1", "call SysCaptureBossShow", "wait 0.3", "expect-no 0/4", "tap UIBossCloseClick")

    def part(self):
        self.qing.slide_panel()
        self.qing.do(FIRST_ROW, "tap UIFriendSub1DeleteClick", "tap UIFriendSub5ConfirmClick", "wait 0.1",
                     "expect 还没有好友")
        self.bai.slide_panel()
        self.bai.do("expect 还没有好友")

    def test_strangers_become_friends_and_part(self):
        self.befriend()
        self.chat()
        self.help_a_capture()
        self.part()
        for player in self.qing, self.bai:
            player.do("errors")

    def test_a_second_login_kicks_the_first(self):
        self.start("third").log_in("traveller").do("expect 青衣客")
        self.qing.do("wait 0.6", "expect 账号在其它地方登录，您被迫下线", "wait 60", "expect 已在别处登录", "errors")

    def test_a_killed_player_is_gone_and_may_return(self):
        self.bai.stop()
        self.qing.slide_panel()
        self.qing.turn_to("Around")
        self.qing.do("expect 桃花小鲤", "expect-no 白衣客")

        self.start("third").log_in("wanderer")
        self.qing.turn_to("Apply")
        self.qing.turn_to("Around")
        self.qing.do("expect 白衣客")


if __name__ == "__main__":
    unittest.main()
