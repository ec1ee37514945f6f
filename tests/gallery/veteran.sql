-- Turns the well-off player into one who is far into the game, so that every screen is well filled. The first
-- three slots of the bag and the tasks stay as they are: the catalogue of screens counts on them.
CREATE TEMP VIEW me AS SELECT id FROM roles WHERE account IS NOT NULL;

UPDATE roles SET level = 32, exp = 420, gold = 1286400, diamonds = 23680, stamina = 96, stage = 37, cleared = 36,
                 last_id = 1000
WHERE id IN me;

-- Heroes, numbered from 100; the first two join the starter in the formation.
INSERT INTO units
SELECT me.id, 100 + key, value, 1, iif(key < 2, key * 2 + 1, 0), 0, 0, 0, 1, 0, 0, 0, 0, 0
FROM me, json_each('[5047, 5035, 5029, 5053, 5041, 5063, 5069, 5075, 5051, 5031, 5019, 5013]');
UPDATE units SET used = 2, socket1 = 3013, socket2 = 3022, socket3 = 3031 WHERE role IN me AND item = 169;

-- What those three wear.
INSERT INTO units
SELECT role, 200 + used * 10 + key, value, 0, units.id, 2 + key, 0, 0, 1, 2013, 2022, 0, 0, 0
FROM units, json_each('[1014, 1025, 1033, 1044, 1056, 1064]')
WHERE role IN me AND hero AND used;

-- The grid. Equipment does not stack.
INSERT INTO units
SELECT me.id, 300 + key, value, 0, 0, 0, 0, 105 + key, iif(value < 2000, 1, 2 + key * 7 % 23), 0, 0, 0, 0, 0
FROM me, json_each('[1026, 1055, 2034, 3033, 4003, 1016, 6003, 3043, 2043, 1045, 6002, 1063, 2052, 3012, 3021,
                     6001, 6004, 6101, 6103, 2011, 2021, 3011, 1034, 10000, 10001]');

INSERT INTO chat (channel, sender, text)
SELECT 8, (SELECT id FROM roles WHERE name = value ->> 0 ORDER BY server), value ->> 1
FROM json_each('[["桃花小鲤", "村口的桃花开了，快来看呀！"],
                 ["竹林醉客", "虎王好生厉害，哪位少侠肯指点一二？"],
                 ["青衣客", "先把兵器强化几级，再换上锋矢阵试试。"],
                 ["月下狐影", "十连抽到龙女啦！"]]');
