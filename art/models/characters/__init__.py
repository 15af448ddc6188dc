"""The characters of the catalogue, each a module of parameters over the shared builders in this package."""

FOLDER = 'Characters/Skate Characters'
# resource name -> module, in the catalogue's id order
ROSTER = {
    'Johnny Bravo': 'johnny_bravo',
    'Basketball Kid': 'basketball_kid',
    'Surfer Dude': 'surfer_dude',
    'West Indies': 'west_indies',
    'Bomber Girl': 'bomber_girl',
    'Skater Girl': 'skater_girl',
    'Leon': 'leon',
    'Roboy': 'roboy',
    'Shuri': 'shuri',
    'DangerDave': 'danger_dave',
    'Austin': 'austin',
}
