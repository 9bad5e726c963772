-- The hotel accounts the transfers reach: the property-management folios of
-- in-house guests (with their room's lock and card serial numbers), the
-- city-ledger (AR) accounts with the persons related to them, and the other
-- hotels of the group that take transfers.

CREATE TABLE pms_folio (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  accnt VARCHAR(255),
  rmno VARCHAR(255),
  name VARCHAR(255),
  amount VARCHAR(255),
  sta VARCHAR(255),
  posting_flag VARCHAR(255),
  remark VARCHAR(255),
  co_msg VARCHAR(255),
  credit VARCHAR(255),
  market VARCHAR(255),
  src VARCHAR(255),
  specials VARCHAR(255),
  specials_descript VARCHAR(255),
  rsv_class VARCHAR(255),
  lock_no VARCHAR(255),
  serial_no VARCHAR(255)
);

CREATE TABLE pms_ar (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  accnt VARCHAR(255),
  name VARCHAR(255),
  name2 VARCHAR(255),
  amount VARCHAR(255),
  sta VARCHAR(255),
  posting_flag VARCHAR(255),
  is_permanent VARCHAR(255),
  arr VARCHAR(255),
  dep VARCHAR(255),
  remark VARCHAR(255),
  limit_type VARCHAR(255),
  credit VARCHAR(255),
  link_man VARCHAR(255)
);

CREATE TABLE pms_ar_guest (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  ar_accnt VARCHAR(255),
  relation_code VARCHAR(255),
  slave_id VARCHAR(255),
  host_name VARCHAR(255),
  tag1 VARCHAR(255),
  tag2 VARCHAR(255),
  tag3 VARCHAR(255),
  tag4 VARCHAR(255),
  is_halt VARCHAR(255),
  pic_photo VARCHAR(255),
  pic_sign VARCHAR(255)
);

-- com.zarvelle.entity.PosHotelTransfer
CREATE TABLE pos_hotel_transfer (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  transfer_hotel_group_id VARCHAR(255),
  transfer_hotel_id VARCHAR(255),
  transfer_hotel_code VARCHAR(255),
  transfer_hotel_descript VARCHAR(255),
  transfer_server_ip VARCHAR(255),
  transaction_pms_code VARCHAR(255),
  transaction_pms_descript VARCHAR(255),
  transaction_ar_code VARCHAR(255),
  transaction_ar_descript VARCHAR(255)
);
