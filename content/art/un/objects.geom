{
  "BarrelE":       {"shape": "circ", "w": 44,  "h": 44},
  "Plank0":        {"shape": "rect", "w": 120, "h": 16},
  "RemovedCrate":  {"shape": "rect", "w": 40,  "h": 40},
  "RemovedBoard":  {"shape": "rect", "w": 12,  "h": 72},
  "RemovedBarrel": {"shape": "rect", "w": 32,  "h": 44},
  "Tnt0":          {"shape": "rect", "w": 44,  "h": 44},
  "Tnt1":          {"shape": "rect", "w": 28,  "h": 40},
  "Glass0":        {"shape": "rect", "w": 120, "h": 16},
  "Glass1":        {"shape": "rect", "w": 60,  "h": 16},
  "Glass2":        {"shape": "rect", "w": 48,  "h": 48},
  "SpikesE":       {"shape": "rect", "w": 64,  "h": 24}
}
