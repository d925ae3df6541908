// Test peer for the game's save files, run under Mono:
//   write-cases DIR       writes every case file with the binary formatter
//   dump FILE...          reads each file with the binary formatter, prints one JSON line each
//   bench FILE COUNT      times COUNT read-and-write round trips of FILE, prints seconds
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

static class Cases {
  static QuestSaving Quest(string name, string description, int fish, params Goal[] goals) {
    var quest = new QuestSaving();
    quest.Goals = new List<Goal>();
    foreach (var goal in goals) quest.Goals.Add(goal);
    quest.QuestName = name;
    quest.Description = description;
    quest.Reward = new ItemReward { Fish = fish, GFish = 0, Powerups = new int[3] };
    return quest;
  }

  static PlayerData Defaults() {
    return new PlayerData {
      upgradesLevels = new int[5], powerupUses = new int[] { 3, 3, 3 },
      characters = new bool[] { true, false, false }
    };
  }

  static PlayerData Full() {
    var data = new PlayerData {
      fish = 1234, Gfish = 12, finishedTutorial = true,
      upgradesLevels = new int[] { 1, 2, 3, 4, 5, 6 }, powerupUses = new int[] { 7, 0, 99 },
      questsAssignedTime = 638700000000000000UL, characters = new bool[] { true, false, true, false, true, false, true },
      specialCurrency = 300, lifeAssignedTime = 638700012345678901UL, lives = 3
    };
    data.activeQuests = new QuestSaving[] {
      Quest("CollectFishQuestEasy", "Collect 25 fish", 100,
            new CollectGoal(0, "Collect 25 fish", false, 5, 25),
            new PowerupGoal(2, "Use 3 powerups", false, 1, 3)),
      Quest("DistanceQuestMedium", "Reach a distance of 150 blocks", 275,
            new DistanceGoal("Reach a distance of 150 blocks", true, 160, 150),
            new TotalDistanceGoal("Reach a total distance of 350 blocks", false, 200, 350)),
      Quest("PlayGamesQuestHard", "Play 5 game", 500,
            new GamePlayedGoal("Play 5 Game", false, 4, 5),
            new IceSnapGoal("Snap 40 ice blocks", false, 39, 40),
            new IceSnapGoal("Snap 40 ice blocks", false, 0, 40),
            new CollectGoal(1, "Collect 10 snowflakes", true, 10, 10),
            new GamePlayedGoal("Play 5 Game", false, 0, 5)),
    };
    data.activeQuests[2].Completed = true;
    data.activeQuests[1].Reward.GFish = 5;
    data.activeQuests[1].Reward.Powerups[1] = 2;
    return data;
  }

  static PlayerData Nulls() {
    var data = Defaults();
    var noReward = Quest("IceSnapQuestEasy", "Snap 40 ice blocks", 150,
                         new IceSnapGoal("Snap 40 ice blocks", false, 3, 40));
    noReward.Reward = null;
    noReward.Goals.Add(null);
    data.activeQuests = new QuestSaving[] { null, noReward, null, null };
    return data;
  }

  // Null strings wherever a string can be null: quest names and descriptions in the quest
  // array, goal descriptions in the goal lists, beside non-null ones and a null quest.
  static PlayerData NullStrings() {
    var data = Defaults();
    data.activeQuests = new QuestSaving[] {
      Quest(null, null, 100, new CollectGoal(0, null, false, 1, 25), new DistanceGoal(null, true, 10, 10)),
      null,
      Quest("IceSnapQuestEasy", null, 150, new IceSnapGoal("Snap 40 ice blocks", false, 3, 40),
            new PowerupGoal(1, null, false, 0, 3)),
      Quest(null, "Play 5 game", 500, new GamePlayedGoal(null, false, 4, 5)),
    };
    return data;
  }

  static PlayerData TutorialQuests() {
    var data = Defaults();
    data.activeQuests = new QuestSaving[3];
    data.finishedTutorial = true;
    return data;
  }

  static PlayerData Strings() {
    var data = Defaults();
    var builder = new StringBuilder();
    for (int i = 0; i < 20000; ++i) builder.Append("Fisch é 漢字 🐧 ");
    string longText = string.Intern(builder.ToString());
    data.activeQuests = new QuestSaving[] {
      Quest("CollectFishQuestHard", longText, 500, new CollectGoal(0, "Pingüino «ñ» — 雪", false, 0, 100)),
      Quest("", "", 0, new DistanceGoal("", false, 0, 0)),
    };
    return data;
  }

  static PlayerData Extremes() {
    return new PlayerData {
      fish = int.MaxValue, Gfish = int.MinValue, specialCurrency = -1, lives = int.MaxValue,
      upgradesLevels = new int[0], powerupUses = new int[] { int.MinValue, 0, int.MaxValue },
      characters = new bool[0], questsAssignedTime = ulong.MaxValue,
      lifeAssignedTime = 3155378975999999999UL  // the last tick of year 9999
    };
  }

  static CampaignData Campaign(int version, int count, int finished) {
    var data = new CampaignData { campaignVersion = version, levels = new List<Level>() };
    for (int id = 1; id <= count; ++id) {
      string name = id <= 3 ? "Tutorial" + id : "Level" + id;
      int stars = id <= finished ? 1 + id % 3 : 0;
      data.levels.Add(new Level(id, string.Intern(name), stars > 0, stars, id > finished + 1));
    }
    return data;
  }

  static CampaignData CampaignNullNames() {
    var data = Campaign(4, 5, 2);
    data.levels[1].LevelName = null;
    data.levels[4].LevelName = null;
    return data;
  }

  public static Dictionary<string, object> All() {
    return new Dictionary<string, object> {
      { "player-defaults", Defaults() },
      { "player-full", Full() },
      { "player-nulls", Nulls() },
      { "player-null-strings", NullStrings() },
      { "player-tutorial-quests", TutorialQuests() },
      { "player-strings", Strings() },
      { "player-extremes", Extremes() },
      { "campaign-latest", Campaign(4, 80, 0) },
      { "campaign-v1", Campaign(1, 20, 20) },
      { "campaign-v2", Campaign(2, 40, 20) },
      { "campaign-v3", Campaign(3, 60, 59) },
      { "campaign-empty", Campaign(4, 0, 0) },
      { "campaign-null-names", CampaignNullNames() },
    };
  }
}

// Prints records in the JSON shape of `floe save dump`, one line, ASCII only.
class Json {
  readonly StringBuilder text = new StringBuilder();

  public static string Of(object record) {
    var json = new Json();
    json.Value(record);
    return json.text.ToString();
  }

  void Str(string s) {
    if (s == null) { text.Append("null"); return; }
    text.Append('"');
    foreach (char c in s) {
      if (c == '"' || c == '\\') text.Append('\\').Append(c);
      else if (c < 0x20 || c > 0x7E) text.Append("\\u").Append(((int)c).ToString("x4"));
      else text.Append(c);
    }
    text.Append('"');
  }

  void Member(string name, object value, bool first = false) {
    if (!first) text.Append(',');
    Str(name);
    text.Append(':');
    Value(value);
  }

  void Begin(string type) {
    text.Append('{');
    Member("$type", type, true);
  }

  void Value(object value) {
    if (value == null) { text.Append("null"); return; }
    if (value is string) { Str((string)value); return; }
    if (value is bool) { text.Append((bool)value ? "true" : "false"); return; }
    if (value is int || value is ulong) {
      text.Append(Convert.ToString(value, CultureInfo.InvariantCulture));
      return;
    }
    if (value is System.Collections.IEnumerable) {
      text.Append('[');
      bool first = true;
      foreach (object item in (System.Collections.IEnumerable)value) {
        if (!first) text.Append(',');
        first = false;
        Value(item);
      }
      text.Append(']');
      return;
    }
    Record(value);
  }

  void Record(object value) {
    if (value is PlayerData) {
      var p = (PlayerData)value;
      Begin("PlayerData");
      Member("fish", p.fish); Member("Gfish", p.Gfish); Member("finishedTutorial", p.finishedTutorial);
      Member("upgradesLevels", p.upgradesLevels); Member("powerupUses", p.powerupUses);
      Member("activeQuests", p.activeQuests); Member("questsAssignedTime", p.questsAssignedTime);
      Member("characters", p.characters); Member("specialCurrency", p.specialCurrency);
      Member("lifeAssignedTime", p.lifeAssignedTime); Member("lives", p.lives);
    } else if (value is QuestSaving) {
      var q = (QuestSaving)value;
      Begin("QuestSaving");
      Member("Goals", q.Goals); Member("QuestName", q.QuestName); Member("Description", q.Description);
      Member("Reward", q.Reward); Member("Completed", q.Completed);
    } else if (value is ItemReward) {
      var r = (ItemReward)value;
      Begin("ItemReward");
      Member("Fish", r.Fish); Member("GFish", r.GFish); Member("Powerups", r.Powerups);
    } else if (value is Goal) {
      var g = (Goal)value;
      Begin(g.GetType().Name);
      if (g is CollectGoal) Member("CollectibleID", ((CollectGoal)g).CollectibleID);
      if (g is PowerupGoal) Member("PowerupID", ((PowerupGoal)g).PowerupID);
      Member("currentAmount", g.CurrentAmount); Member("Description", g.Description);
      Member("Completed", g.Completed); Member("RequiredAmount", g.RequiredAmount);
    } else if (value is CampaignData) {
      var c = (CampaignData)value;
      Begin("CampaignData");
      Member("campaignVersion", c.campaignVersion); Member("levels", c.levels);
    } else if (value is Level) {
      var l = (Level)value;
      Begin("Level");
      Member("ID", l.ID); Member("LevelName", l.LevelName); Member("Completed", l.Completed);
      Member("Stars", l.Stars); Member("Locked", l.Locked); Member("AwardsGiven", l.AwardsGiven);
    } else {
      throw new InvalidDataException("unexpected record " + value.GetType().FullName);
    }
    text.Append('}');
  }
}

static class SavePeer {
  static object Read(byte[] bytes) {
    using (var stream = new MemoryStream(bytes)) return new BinaryFormatter().Deserialize(stream);
  }

  static byte[] Write(object record) {
    using (var stream = new MemoryStream()) {
      new BinaryFormatter().Serialize(stream, record);
      return stream.ToArray();
    }
  }

  static int Main(string[] args) {
    if (args.Length >= 2 && args[0] == "write-cases") {
      foreach (var entry in Cases.All()) {
        File.WriteAllBytes(Path.Combine(args[1], entry.Key + ".qelm"), Write(entry.Value));
      }
      return 0;
    }
    if (args.Length >= 2 && args[0] == "dump") {
      for (int i = 1; i < args.Length; ++i) Console.WriteLine(Json.Of(Read(File.ReadAllBytes(args[i]))));
      return 0;
    }
    if (args.Length == 3 && args[0] == "bench") {
      byte[] bytes = File.ReadAllBytes(args[1]);
      int count = int.Parse(args[2], CultureInfo.InvariantCulture);
      Write(Read(bytes));  // warm up the formatter's caches and the JIT
      var clock = Stopwatch.StartNew();
      for (int i = 0; i < count; ++i) bytes = Write(Read(bytes));
      Console.WriteLine(clock.Elapsed.TotalSeconds.ToString("R", CultureInfo.InvariantCulture));
      return 0;
    }
    Console.Error.WriteLine("usage: write-cases DIR | dump FILE... | bench FILE COUNT");
    return 2;
  }
}
