// The save records as C# classes for the binary formatter: the same class names, member names
// and member order as the game's files, so this program reads and writes the same bytes.
using System;
using System.Collections.Generic;

[Serializable]
public class PlayerData {
  public int fish;
  public int Gfish;
  public bool finishedTutorial;
  public int[] upgradesLevels;
  public int[] powerupUses;
  public QuestSaving[] activeQuests;
  public ulong questsAssignedTime;
  public bool[] characters;
  public int specialCurrency;
  public ulong lifeAssignedTime;
  public int lives;
}

[Serializable]
public class QuestSaving {
  public List<Goal> Goals { get; set; }
  public string QuestName { get; set; }
  public string Description { get; set; }
  public ItemReward Reward { get; set; }
  public bool Completed { get; set; }
}

[Serializable]
public class ItemReward {
  public int Fish { get; set; }
  public int GFish { get; set; }
  public int[] Powerups { get; set; }
}

[Serializable]
public abstract class Goal {
  private int currentAmount;
  public string Description { get; set; }
  public bool Completed { get; set; }
  public int RequiredAmount { get; set; }
  public int CurrentAmount { get { return currentAmount; } }

  protected Goal(string description, bool completed, int current, int required) {
    Description = description;
    Completed = completed;
    currentAmount = current;
    RequiredAmount = required;
  }
}

[Serializable]
public class CollectGoal : Goal {
  public int CollectibleID { get; set; }
  public CollectGoal(int id, string d, bool c, int cur, int req) : base(d, c, cur, req) {
    CollectibleID = id;
  }
}

[Serializable]
public class PowerupGoal : Goal {
  public int PowerupID { get; set; }
  public PowerupGoal(int id, string d, bool c, int cur, int req) : base(d, c, cur, req) {
    PowerupID = id;
  }
}

[Serializable]
public class DistanceGoal : Goal {
  public DistanceGoal(string d, bool c, int cur, int req) : base(d, c, cur, req) {}
}

[Serializable]
public class TotalDistanceGoal : Goal {
  public TotalDistanceGoal(string d, bool c, int cur, int req) : base(d, c, cur, req) {}
}

[Serializable]
public class GamePlayedGoal : Goal {
  public GamePlayedGoal(string d, bool c, int cur, int req) : base(d, c, cur, req) {}
}

[Serializable]
public class IceSnapGoal : Goal {
  public IceSnapGoal(string d, bool c, int cur, int req) : base(d, c, cur, req) {}
}

[Serializable]
public class CampaignData {
  public int campaignVersion;
  public List<Level> levels;
}

[Serializable]
public class Level {
  public int ID { get; set; }
  public string LevelName { get; set; }
  public bool Completed { get; set; }
  public int Stars { get; set; }
  public bool Locked { get; set; }
  public int AwardsGiven { get; set; }

  public Level(int id, string name, bool completed, int stars, bool locked) {
    ID = id;
    LevelName = name;
    Completed = completed;
    Stars = stars;
    Locked = locked;
    AwardsGiven = stars > 0 ? stars : 0;
  }
}
