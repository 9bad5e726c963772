-- Special requests and preferences recorded on guest history profiles, per
-- application that shows them ("POS", "PMS"), in the order the hotel keeps.
CREATE TABLE guest_special (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  profile_accnt VARCHAR(255),
  app_type VARCHAR(255),
  list_order INTEGER,
  code VARCHAR(255),
  descript VARCHAR(255),
  remark VARCHAR(255)
);
